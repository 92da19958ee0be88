"""A display of its own number that passes each connection made to it on to a real X display
and, on SIGUSR1, stops reading what its clients send while it goes on passing them what the
display sends. A client's next request then meets a connection that takes no more: what a
client sees when its display goes away between finding the connection writable and writing.

Usage: deaf_display.py REAL_DISPLAY_SOCKET NUMBER_FILE
Writes the display number it took to NUMBER_FILE once it listens, and serves until SIGTERM.
Like an X server, it holds the number with a lock file, which it removes when it ends; it
listens in the abstract namespace only, so it leaves no socket file behind.
"""

import os
import select
import signal
import socket
import sys

REAL_SOCKET, NUMBER_FILE = sys.argv[1], sys.argv[2]


def take_number():
    """A display number no server holds, with its lock file and its listening socket."""
    for number in range(100, 1000):
        lock = f"/tmp/.X{number}-lock"
        try:
            fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(fd, b"%10d\n" % os.getpid())
        os.close(fd)
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            listener.bind(f"\0/tmp/.X11-unix/X{number}")
        except OSError:
            listener.close()
            os.unlink(lock)
            continue
        return number, lock, listener
    sys.exit("deaf_display: no free display number")


def serve(listener):
    # The signal only wakes the loop (its handler does nothing, but keeps it from ending the
    # process), which stops reading in its own time: a handler cutting in could stop reading in
    # the middle of a request it passes on.
    woken, waker = socket.socketpair()
    waker.setblocking(False)
    signal.set_wakeup_fd(waker.fileno())
    signal.signal(signal.SIGUSR1, lambda *_: None)
    # The open connections' ends by descriptor, each end's other end, and the clients' ends.
    ends = {}
    other = {}
    clients = set()
    watch = select.poll()
    for source in (listener, woken):
        watch.register(source, select.POLLIN)

    def close(end):
        for closing in (end, other[end]):
            watch.unregister(closing)
            del ends[closing.fileno()], other[closing]
            clients.discard(closing)
            closing.close()

    while True:
        for fd, events in watch.poll():
            if fd == woken.fileno():
                woken.recv(64)
                for client in clients:
                    client.shutdown(socket.SHUT_RD)
                    # From now on a client is only watched for its end.
                    watch.modify(client, 0)
            elif fd == listener.fileno():
                client, _ = listener.accept()
                real = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                real.connect(REAL_SOCKET)
                other[client], other[real] = real, client
                clients.add(client)
                for end in (client, real):
                    ends[end.fileno()] = end
                    watch.register(end, select.POLLIN)
            elif fd in ends:  # not closed by an earlier event of this poll
                source = ends[fd]
                try:
                    data = source.recv(65536) if events & select.POLLIN else b""
                    if data:
                        other[source].sendall(data)
                        continue
                except (BrokenPipeError, ConnectionResetError):
                    pass
                close(source)


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    number, lock, listener = take_number()
    try:
        listener.listen(8)
        with open(NUMBER_FILE + ".new", "w") as out:
            out.write(f"{number}\n")
        os.rename(NUMBER_FILE + ".new", NUMBER_FILE)
        serve(listener)
    finally:
        os.unlink(lock)


main()
