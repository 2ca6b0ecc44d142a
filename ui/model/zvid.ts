// A ZVID as the labels print it: "ZV-", the year, "-", a six-digit serial.
// Around it a scanner may send white space, control characters (its prefix and suffix keys) and one
// AIM symbology identifier: "]", the symbology's letter and a modifier, such as "]C1" for Code 128.
const scanned = /^[\s\p{Cc}]*(?:\][A-Za-z][0-9A-Za-z])?[\s\p{Cc}]*(ZV-\d{4}-\d{6})[\s\p{Cc}]*$/iu;

/** The one ZVID that a typed or scanned text holds, in upper case; null when it holds none, or more. */
export function scannedZvid(text: string): string | null {
  const match = scanned.exec(text);
  return match === null ? null : match[1]!.toUpperCase();
}
