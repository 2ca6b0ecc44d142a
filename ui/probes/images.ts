/** The path of the file an image shows once it has loaded one, "" before. */
export function shownRendition(image: Element): string {
  const { complete, naturalWidth, currentSrc } = image as HTMLImageElement;
  return complete && naturalWidth > 0 ? new URL(currentSrc).pathname : "";
}
