export * from "./enums";
export * from "./records";
export * from "./display";
export * from "./amount";
export * from "./format";
export * from "./identity";
export * from "./glyphNames";
export * from "./options";
