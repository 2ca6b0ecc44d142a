export function ItemsPage() {
  return <div />;
}
