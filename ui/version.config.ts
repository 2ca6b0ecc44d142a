import { readFileSync } from "node:fs";

/** The app's one version: the one CMake's project() declares. */
export function projectVersion(): string {
  const cmake = readFileSync(new URL("../CMakeLists.txt", import.meta.url), "utf8");
  const version = /^project\(\s*zelvastack\s+VERSION\s+(\d+\.\d+\.\d+)\s/m.exec(cmake)?.[1];
  if (!version) throw new Error("CMakeLists.txt declares no project(zelvastack VERSION x.y.z)");
  return version;
}

/** Vite's define that gives the interface the version as __APP_VERSION__ (app-version.d.ts). */
export const versionDefine = { __APP_VERSION__: JSON.stringify(projectVersion()) };
