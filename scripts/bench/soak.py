"""Soak of zelvastack-serve: REQUESTS requests over a mix of valid, fallback, hostile and long
addresses, one connection each. Prints the errors, the server's resident memory at 1,000 and at
REQUESTS requests and after IDLE seconds, and latency percentiles.
usage: soak.py PATH-TO-ZELVASTACK-SERVE [REQUESTS] [IDLE]"""
import re
import socket
import subprocess
import sys
import time


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return int(re.search(r"^VmRSS:\s+(\d+)", status.read(), re.M).group(1))


def get(port, target):
    """One GET with the target sent as it is: (status, headers, body)."""
    with socket.create_connection(("127.0.0.1", port), timeout=10) as connection:
        connection.sendall(f"GET {target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n".encode())
        chunks = []
        while chunk := connection.recv(65536):
            chunks.append(chunk)
    raw = b"".join(chunks)
    head, _, body = raw.partition(b"\r\n\r\n")
    lines = head.decode("latin-1").split("\r\n")
    status = int(lines[0].split(" ")[1])
    headers = {name.lower(): value.strip() for name, _, value in (line.partition(":") for line in lines[1:])}
    return status, headers, body


def main():
    serve, total, idle = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 10000, float(
        sys.argv[3] if len(sys.argv) > 3 else 10)
    server = subprocess.Popen([serve, "--port", "0"], stdout=subprocess.PIPE, text=True)
    try:
        port = int(server.stdout.readline().strip().rsplit(":", 1)[1].rstrip("/"))
        _, _, entry = get(port, "/")
        script = re.search(rb'src="(/assets/index-[^"]+\.js)"', entry).group(1).decode()
        style = re.search(rb'href="(/assets/index-[^"]+\.css)"', entry).group(1).decode()
        # (kind, target, body expected to be the entry document)
        mix = [
            ("valid", "/", True), ("valid", "/index.html", True), ("valid", script, False),
            ("valid", f"{style}?v=1", False), ("valid", "/logo-z.jpg", False),
            ("fallback", "/pallets/3/edit", True), ("fallback", "/settings/", True),
            ("fallback", "/assets/missing.css", True), ("fallback", "/sales?from=2024#top", True),
            ("hostile", "/%0a", True), ("hostile", "/a%0ab.html", True), ("hostile", "/%00", True),
            ("hostile", "/..%2f..%2fetc%2fpasswd", True), ("hostile", "/../../etc/passwd", True),
            ("hostile", "/%c0%af%ed%a0%80%ff", True), ("hostile", "/%0d%0aSet-Cookie:%20x=1", True),
            ("hostile", "//logo-z.jpg", True), ("hostile", "/%", True),
            ("long", "/" + "a" * 8000, True), ("long", "/" + "%2e" * 2600, True),
        ]
        memory = {"start": rss_kib(server.pid)}
        errors = {}
        latencies = []
        for i in range(total):
            kind, target, is_entry = mix[i % len(mix)]
            started = time.perf_counter()
            try:
                status, headers, body = get(port, target)
                problem = None
                if status != 200:
                    problem = f"status {status}"
                elif int(headers.get("content-length", -1)) != len(body):
                    problem = "body length differs from Content-Length"
                elif is_entry != (body == entry):
                    problem = "wrong document"
            except OSError as error:
                problem = f"connection: {error}"
            latencies.append(time.perf_counter() - started)
            if problem:
                errors.setdefault(f"{kind} {target[:40]}: {problem}", 0)
                errors[f"{kind} {target[:40]}: {problem}"] += 1
            if i + 1 in (1000, total):
                memory[i + 1] = rss_kib(server.pid)
        time.sleep(idle)
        memory["idle"] = rss_kib(server.pid)

        latencies.sort()
        percentile = lambda p: latencies[min(len(latencies) - 1, int(p / 100 * len(latencies)))] * 1000
        print(f"soak: {total} requests over {len(mix)} addresses, {sum(errors.values())} errors")
        for message, count in errors.items():
            print(f"  {count} x {message}")
        print(f"soak: server resident memory: {memory['start']} KiB at start, {memory[1000]} KiB after 1,000,"
              f" {memory[total]} KiB after {total:,}, {memory['idle']} KiB after {idle:g} s idle")
        print("soak: latency ms: " + ", ".join(f"p{p} {percentile(p):.2f}" for p in (50, 90, 99, 99.9))
              + f", max {latencies[-1] * 1000:.2f}")
        return 1 if errors else 0
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
