// SPDX-License-Identifier: GPL-3.0-or-later
// The browser tests of the site as apps to install (run from
// run-tests.mjs): each program page's manifest, with which Chromium finds
// the program installable.
import assert from 'node:assert/strict';

export async function offlineTests({ test, browser, url }) {
  await test('each program page is an app to install, named and with its icons, and asks for no translation',
             async () => {
    for (const [program, name] of [['prismaria2', 'Prismaria 2'], ['tintquiz2', 'Mescla additiva de colors']]) {
      const page = await browser.newPage();
      await page.goto(url(`${program}.html`));
      const session = await page.createCDPSession();
      const { errors, data } = await session.send('Page.getAppManifest');
      assert.deepEqual(errors, [], `${program}: the manifest reads without errors`);
      const manifest = JSON.parse(data);
      assert.equal(manifest.name, name);
      assert.equal(manifest.display, 'standalone');
      assert.equal(manifest.start_url, `${program}.html`);
      for (const size of [192, 512]) {
        const icon = manifest.icons.find((entry) => entry.sizes === `${size}x${size}`);
        assert.equal(icon.type, 'image/png');
        const drawn = await page.evaluate(async (src) => {
          const image = new Image();
          image.src = src;
          await image.decode();
          return [image.naturalWidth, image.naturalHeight];
        }, icon.src);
        assert.deepEqual(drawn, [size, size], `${program}: the ${size} pixel icon`);
      }
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], `${program}: installable`);
      assert.equal(await page.evaluate(() => document.documentElement.getAttribute('translate')), 'no',
                   `${program}: nothing to translate`);
      await session.detach();
      await page.close();
    }
    const front = await browser.newPage();
    await front.goto(url('index.html'));
    assert.equal(await front.evaluate(() => document.documentElement.getAttribute('translate')), null,
                 'the front page, real text, may be translated');
    await front.close();
  });
}
