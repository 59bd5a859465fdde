#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves a folder on 127.0.0.1 only, .wasm as application/wasm, to try the
browser build: serve.py FOLDER [PORT]. Port 0 takes a free one; the address
is printed on the first line."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    # Browsers compile WebAssembly while it downloads only with this type,
    # which not every Python's table of types has.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".svg": "image/svg+xml", ".txt": "text/plain; charset=utf-8",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    # A browser that closes in the middle of a download (the tests close
    # theirs while the site is still being kept for use offline) is no error.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    server = Server(("127.0.0.1", port), functools.partial(Handler, directory=folder))
    print(f"http://127.0.0.1:{server.server_port}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
