export * from "./enums";
export * from "./records";
export * from "./display";
export * from "./format";
export * from "./identity";
export * from "./zvid";
export * from "./glyphNames";
export * from "./options";
