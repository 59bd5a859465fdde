// SPDX-FileCopyrightText: 2026 L'equip de Prismaria
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the programs' controls lie on the page, from their layout tables
// (bench/layout.cpp, exercises/layout.cpp) and window units, converted as
// toolkit::UnitScale does: a control's place is rounded edge by edge, and
// the window's drawing starts below the menu bar, at the canvas' corner.

// The bench: 13000 x 9000 units over 867 x 618 pixels (bench/layout.h).
const bench = { xPerUnit: 867 / 13000, yPerUnit: 618 / 9000 };
// The exercises: twips, 15 to a pixel (toolkit/core/units.h).
const twips = { xPerUnit: 1 / 15, yPerUnit: 1 / 15 };

// The centre of a place [left, top, width, height] in a window's units, in
// page pixels below a menu bar MENU pixels high.
function centre(scale, [left, top, width, height], menu) {
  const x = Math.round(left * scale.xPerUnit) + Math.round(width * scale.xPerUnit) / 2;
  const y = Math.round(top * scale.yPerUnit) + Math.round(height * scale.yPerUnit) / 2;
  return [Math.floor(x), Math.floor(y) + menu];
}

// A point in units, e.g. on the ray, in page pixels.
function point(scale, [x, y], menu) {
  return [Math.round(x * scale.xPerUnit), Math.round(y * scale.yPerUnit) + menu];
}

export const benchPlaces = (menu) => ({
  lightRed: centre(bench, [360, 699, 375, 481], menu),
  lightGreen: centre(bench, [720, 699, 375, 481], menu),
  lightBlue: centre(bench, [1080, 699, 375, 481], menu),
  lightWhite: centre(bench, [360, 1398, 1095, 597], menu),
  filterCyan: centre(bench, [2039, 7922, 615, 597], menu),
  filterYellow: centre(bench, [3479, 7922, 615, 597], menu),
  filterGreen: centre(bench, [2759, 7223, 615, 597], menu),
  pigmentCyan: centre(bench, [3719, 0, 960, 947], menu),
  pigmentMagenta: centre(bench, [4678, 0, 960, 947], menu),
  pigmentYellow: centre(bench, [5638, 0, 960, 947], menu),
  paint: centre(bench, [8157, 1398, 615, 772], menu),
  analysis: centre(bench, [1679, 1515, 1215, 481], menu),
  // The direction selector's arrows: a 17 pixel wide bar, arrows at its ends.
  directionUp: [Math.round(120 * bench.xPerUnit) + 8, Math.round(2913 * bench.yPerUnit) + 6 + menu],
  directionDown: [Math.round(120 * bench.xPerUnit) + 8,
                  Math.round((2913 + 597) * bench.yPerUnit) - 6 + menu],
  // The straight ray (bench/ray.cpp): from the lamp at x 500 to the filter
  // slots at 3000 to 3400, on to the eye at 12900, at height 3000.
  rayBeforeFilters: point(bench, [2000, 3000], menu),
  rayAfterFilters: point(bench, [8000, 3000], menu),
});

export const exercisePlaces = (menu) => {
  // The sample lies in the large frame ("Finestra", at 960, 480).
  const sample = centre(twips, [960 + 1920, 480 + 2400, 1335, 1215], menu);
  return {
    sample,
    // The large frame beside the sample, outside it and its two frames.
    frame: centre(twips, [960 + 300, 480 + 300, 300, 300], menu),
    // The score box: left, top, width, height in pixels.
    score: [...point(twips, [3120, 0], menu), Math.round(1695 / 15), Math.round(375 / 15)],
    // The red bar's right arrow: the bar is 17 pixels high.
    redMore: [Math.round((720 + 6135) / 15) - 8, Math.round(6480 / 15) + 8 + menu],
    // The red bar's thumb at red 0, just right of its left arrow, 17 pixels wide.
    redThumb: [Math.round(720 / 15) + 17 + 6, Math.round(6480 / 15) + 8 + menu],
  };
};
