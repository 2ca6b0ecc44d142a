/** Lines of the page's console in the driver's log; WebKit prints them as "… CONSOLE <SOURCE> <LEVEL> …". */
export function consoleLines(text: string): string[] {
  return text.split("\n").filter((line) => /\bCONSOLE\b/.test(line));
}

/** The errors and warnings among `lines`. */
export function consoleProblems(lines: string[]): string[] {
  return lines.filter((line) => /\bCONSOLE (?:[A-Z]+ )?(?:ERROR|WARN)\b/.test(line));
}
