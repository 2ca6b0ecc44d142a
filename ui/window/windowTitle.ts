import { execFile } from "node:child_process";
import { existsSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { promisify } from "node:util";
import { poll } from "./wait";

const run = promisify(execFile);

// On Wayland the title is what the compositor knows: the window probe of a headless weston, which
// host/tests/window/wayland_test.sh names by ZV_PROBE_DIR and ZV_WESTON_PID.
async function waylandTitle(pid: number, directory: string, weston: number): Promise<string | null> {
  const report = `${directory}/report`;
  rmSync(report, { force: true });
  writeFileSync(`${directory}/command`, "report\n");
  process.kill(weston, "SIGUSR1");
  await poll(async () => existsSync(report), Boolean, "weston's window probe to report", { interval: 50, timeout: 5_000 });
  const line = readFileSync(report, "utf8")
    .split("\n")
    .find((entry) => entry.startsWith(`pid=${pid}\t`));
  const field = line?.split("\t").find((entry) => entry.startsWith("title="));
  return field === undefined ? null : field.slice("title=".length);
}

// On X11 it is the window's _NET_WM_NAME, the UTF-8 title window managers show.
async function x11Title(pid: number): Promise<string | null> {
  const found = await run("xdotool", ["search", "--onlyvisible", "--pid", String(pid)]).catch(() => ({ stdout: "" }));
  const [window] = found.stdout.split("\n").filter(Boolean);
  if (window === undefined) return null;
  const { stdout } = await run("xprop", ["-id", window, "-notype", "-f", "_NET_WM_NAME", "8u", "_NET_WM_NAME"], {
    env: { ...process.env, LC_ALL: "C.UTF-8" },
  });
  const quoted = /^_NET_WM_NAME = "(.*)"$/.exec(stdout.trim());
  return quoted ? quoted[1]!.replace(/\\(.)/g, "$1") : null;
}

/** The title of the top-level window of process `pid` as the desktop sees it; null while it has none. */
export function windowTitle(pid: number): Promise<string | null> {
  const directory = process.env.ZV_PROBE_DIR;
  const weston = Number(process.env.ZV_WESTON_PID);
  return directory && weston ? waylandTitle(pid, directory, weston) : x11Title(pid);
}
