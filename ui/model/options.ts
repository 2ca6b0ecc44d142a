import { palletCategories, type PalletCategory } from "./enums";

/** One choice of a list box: the value it carries and the text it shows. */
export type SelectOption = { value: string; label: string };

/** One tab of a tab strip: the title it shows and the value it selects. */
export type TabItem = { title: string; value: string };

/** A category filter: "ALL" lets every category through. */
export type CategoryFilter = "ALL" | PalletCategory;

export function passesCategoryFilter(filter: CategoryFilter, category: PalletCategory): boolean {
  return filter === "ALL" || category === filter;
}

/** The categories in list order, each shown as its value. */
export const categoryOptions: SelectOption[] = palletCategories.map((category) => ({ value: category, label: category }));

/** "All Categories", then every category. */
export const categoryFilterOptions: SelectOption[] = [{ value: "ALL", label: "All Categories" }, ...categoryOptions];
