"""Ends the real program with SIGTERM while its synchronisation waits on a game server.

Usage: closed_while_syncing.py GAME DRIVE. `drive` connects a player first, with the sandbox; then
the game starts on that data with a root file that names a loopback server of this script's own,
which holds back its answer to the server authorisation in one way or another. SIGTERM must end the
game, with status 0, well within PATIENCE; the time it took is printed. A later start, with the
sandbox again, must still find the player connected and synchronise.
"""

import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

PATIENCE = 10
NO_SESSION_BUS = {"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/vavar-no-bus"}
SETTINGS = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", "ASAN_OPTIONS": "detect_leaks=0"}
CONNECT = """reach 3
until startScreen
tap fbSyncBtn
until sandboxSheet
tap sandboxConfirm
until infoIconDialog
expect infoIconDialog Connection Successful
"""
# Connected, so no start screen; and synchronised again, up to the upload.
STILL_CONNECTED = """until map
absent startScreen
wait 2
received 1 /player/sync/TOKEN
"""


# Each holds back the answer in its own way, and says when the game is to be ended.

def never_answer(connection, ready):
    time.sleep(0.5)
    ready.set()
    time.sleep(PATIENCE * 3)


def trickle(connection, ready):
    """An answer that is never done: a byte now and then of one that says it is 8 MB."""
    connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 8000000\r\n\r\n{\"token\": \"")
    for second in range(PATIENCE * 30):
        connection.sendall(b"a")
        time.sleep(0.1)
        if second == 5:
            ready.set()


def large(connection, ready):
    """Nearly 8 MiB of tiny objects, which the game reads on a thread of its own."""
    body = b"[" + b",".join([b"{}"] * 2_700_000) + b"]"
    connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n" % len(body) + body)
    ready.set()
    time.sleep(PATIENCE * 3)


class Server:
    """Answers every request but the authorisation with 503, and that one as it is told."""

    def __init__(self, authorisation):
        self.authorisation = authorisation
        self.ready = threading.Event()
        self.listener = socket.create_server(("127.0.0.1", 0))
        threading.Thread(target=self.serve, daemon=True).start()

    @property
    def url(self):
        return "http://127.0.0.1:%d" % self.listener.getsockname()[1]

    def serve(self):
        while True:
            connection, _ = self.listener.accept()
            threading.Thread(target=self.answer, args=(connection,), daemon=True).start()

    def answer(self, connection):
        with connection:
            try:
                request = connection.recv(65536)
                if b" /fb/auth/" in request.split(b"\r\n")[0]:
                    self.authorisation(connection, self.ready)
                else:
                    connection.sendall(b"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n")
            except OSError:
                pass


def close_while_syncing(game, data, authorisation):
    """The seconds from SIGTERM to the end, or a complaint."""
    server = Server(authorisation)
    root = Path(data, "root.json")
    root.write_text(json.dumps({"server_url": server.url, "game_config": "data/main_config.json",
                                "asset_index": "data/asset_index.json.gz", "asset_url": ""}))
    process = subprocess.Popen([game, "--data-dir", data, "--root", root], env=os.environ | SETTINGS | NO_SESSION_BUS,
                               stderr=subprocess.PIPE, text=True)
    try:
        if not server.ready.wait(60):
            return "the synchronisation never asked the server"
        if process.poll() is not None:
            return "the game had ended by itself, with status %d: %s" % (process.returncode, process.stderr.read())
        sent = time.monotonic()
        process.send_signal(signal.SIGTERM)
        status = process.wait(PATIENCE)
        took = time.monotonic() - sent
        if status != 0:
            return "the game ended with status %d: %s" % (status, process.stderr.read())
        return took
    except subprocess.TimeoutExpired:
        return "the game was still running %d s after SIGTERM" % PATIENCE
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def drive(program, data, script):
    now = "--now=%d" % (time.time() * 1000)
    run = subprocess.run([program, "--fast", "--data-dir", data, now, "-"], input=script, text=True,
                         capture_output=True, timeout=120, env=os.environ | NO_SESSION_BUS)
    return None if run.returncode == 0 else run.stderr


def main(game, driver):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        connected = Path(scratch, "connected")
        connected.mkdir()
        if complaint := drive(driver, connected, CONNECT):
            sys.exit("connecting: " + complaint)
        for authorisation in (never_answer, trickle, large):
            data = Path(scratch, authorisation.__name__)
            shutil.copytree(connected, data)
            outcome = close_while_syncing(game, data, authorisation)
            if isinstance(outcome, str):
                failures.append("%s: %s" % (authorisation.__name__, outcome))
                continue
            print("%s: ended %.2f s after SIGTERM" % (authorisation.__name__, outcome))
            if complaint := drive(driver, data, STILL_CONNECTED):
                failures.append("%s, the next start: %s" % (authorisation.__name__, complaint))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
