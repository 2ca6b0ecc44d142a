export function BuildPalletPage() {
  return <div />;
}
