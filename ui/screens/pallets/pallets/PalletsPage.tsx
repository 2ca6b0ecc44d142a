export function PalletsPage() {
  return <div />;
}
