import { createContext, useContext, useEffect, useState, type RefObject } from "react";

/** Selects to draw anew, each told which elements to keep (the focused one, the one pressed); outside a dialog, none. */
export type RedrawList = Set<(keeps: (element: Element) => boolean) => void>;

export const DialogRedrawContext = createContext<RedrawList | null>(null);

/**
 * A key for a native select in a dialog. WebKitGTK leaves the options of a select drawn as its
 * dialog opens without their place in the accessibility tree, and a screen reader then drops the
 * option chosen; a select drawn later keeps it. So one drawn as the dialog opened is drawn anew at
 * the first key or press in the dialog, unless it has the focus (the first field keeps its place).
 */
export function useRedrawKey(ref: RefObject<HTMLElement | null>): number {
  const list = useContext(DialogRedrawContext);
  const [drawing, setDrawing] = useState(0);
  useEffect(() => {
    if (list === null) return;
    const redraw = (keeps: (element: Element) => boolean) => {
      if (ref.current && !keeps(ref.current)) setDrawing(1);
    };
    list.add(redraw);
    return () => void list.delete(redraw);
  }, [list, ref]);
  return drawing;
}
