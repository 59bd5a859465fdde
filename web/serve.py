#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'equip de Prismaria
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves a folder on 127.0.0.1 only, .wasm as application/wasm, to try the
browser build: serve.py FOLDER [PORT] [--clean-addresses] [--wasm-type TYPE].
Port 0 takes a free one; the address is printed on the first line.

--clean-addresses serves the site as many static hosts do: x.html is
redirected to x, index.html to its folder, and x answers with x.html.
--wasm-type sends .wasm files with another type, as a server that does not
know them does (application/octet-stream)."""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    # Browsers compile WebAssembly while it downloads only with this type,
    # which not every Python's table of types has.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".svg": "image/svg+xml", ".txt": "text/plain; charset=utf-8",
                      ".webmanifest": "application/manifest+json"}
    clean_addresses = False

    def log_message(self, *args):
        pass

    def do_GET(self):
        if not (self.clean_addresses and self.redirect_to_clean()):
            super().do_GET()

    def do_HEAD(self):
        if not (self.clean_addresses and self.redirect_to_clean()):
            super().do_HEAD()

    def redirect_to_clean(self):
        path, _, query = self.path.partition("?")
        clean = None
        if path.endswith("/index.html"):
            clean = path[: -len("index.html")]
        elif path.endswith(".html"):
            clean = path[: -len(".html")]
        if clean is None:
            return False
        self.send_response(301)
        self.send_header("Location", clean + ("?" + query if query else ""))
        self.send_header("Content-Length", "0")
        self.end_headers()
        return True

    def translate_path(self, path):
        # A clean address answers with its page.
        local = super().translate_path(path)
        if self.clean_addresses and not os.path.exists(local) and os.path.isfile(local + ".html"):
            return local + ".html"
        return local


class Server(http.server.ThreadingHTTPServer):
    # A browser that closes in the middle of a download (the tests close
    # theirs while the site is still being kept for use offline) is no error.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("port", nargs="?", type=int, default=8000)
    parser.add_argument("--clean-addresses", action="store_true")
    parser.add_argument("--wasm-type", default="application/wasm")
    options = parser.parse_args()
    handler = type("SiteHandler", (Handler,), {
        "clean_addresses": options.clean_addresses,
        "extensions_map": {**Handler.extensions_map, ".wasm": options.wasm_type},
    })
    server = Server(("127.0.0.1", options.port), functools.partial(handler, directory=options.folder))
    print(f"http://127.0.0.1:{server.server_port}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
