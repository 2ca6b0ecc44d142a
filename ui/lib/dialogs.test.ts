import { describe, expect, it } from "vitest";
import { openDialog, reduceDialogs, type DialogAction } from "./dialogs";

type Dialog = { name: "recordSale" } | { name: "addCustomer" } | { name: "markShipped"; saleId: string };

const run = (...actions: DialogAction<Dialog>[]) => actions.reduce(reduceDialogs<Dialog>, []);
const open = (dialog: Dialog): DialogAction<Dialog> => ({ type: "dialogOpened", dialog });
const close = (name: Dialog["name"]): DialogAction<Dialog> => ({ type: "dialogClosed", name });

describe("dialog stack", () => {
  it.each<[string, DialogAction<Dialog>[], Dialog[]]>([
    ["opens one", [open({ name: "recordSale" })], [{ name: "recordSale" }]],
    ["puts a dialog opened over another on top", [open({ name: "recordSale" }), open({ name: "addCustomer" })], [{ name: "recordSale" }, { name: "addCustomer" }]],
    ["closing the top leaves the one beneath", [open({ name: "recordSale" }), open({ name: "addCustomer" }), close("addCustomer")], [{ name: "recordSale" }]],
    ["closing a dialog twice closes nothing beneath it", [open({ name: "recordSale" }), open({ name: "addCustomer" }), close("addCustomer"), close("addCustomer")], [{ name: "recordSale" }]],
    ["closes a dialog that is not on top", [open({ name: "recordSale" }), open({ name: "addCustomer" }), close("recordSale")], [{ name: "addCustomer" }]],
    ["closing one that is not open changes nothing", [open({ name: "recordSale" }), close("markShipped")], [{ name: "recordSale" }]],
    [
      "opening one that is open gives it the new subject where it stands",
      [open({ name: "markShipped", saleId: "1" }), open({ name: "recordSale" }), open({ name: "markShipped", saleId: "3" })],
      [{ name: "markShipped", saleId: "3" }, { name: "recordSale" }],
    ],
  ])("%s", (_case, actions, expected) => {
    expect(run(...actions)).toEqual(expected);
  });

  it("finds an open dialog with its subject by name", () => {
    const stack = run(open({ name: "markShipped", saleId: "2" }), open({ name: "addCustomer" }));
    expect(openDialog(stack, "markShipped")?.saleId).toBe("2");
    expect(openDialog(stack, "addCustomer")).toEqual({ name: "addCustomer" });
    expect(openDialog(stack, "recordSale")).toBeUndefined();
  });
});
