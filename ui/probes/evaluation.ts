/** Whether the page's policy refuses to evaluate a string as code. */
export function evalRefused(): boolean {
  try {
    (0, eval)("1");
    return false;
  } catch (error) {
    return error instanceof EvalError;
  }
}
