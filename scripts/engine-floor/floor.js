// What a scan asks of the engine, in plain DOM script. A code typed and entered clears the field;
// one starting with R also adds a table row of five texts, as a scanned unit does; "T<n>" adds n rows
// from script, one every 60 ms, with no keys typed after it.
const field = document.getElementById("code");
const rows = document.getElementById("rows");
const count = document.getElementById("count");
let added = 0;

function addRow(code) {
  const row = document.createElement("tr");
  const minute = String(added % 60).padStart(2, "0");
  for (const text of [code, "Apple iPhone 12 64GB", "Phones", `$${100 + (added % 50)}.00`, `2026-12-18 10:${minute}`]) {
    const cell = document.createElement("td");
    cell.textContent = text;
    row.append(cell);
  }
  rows.append(row);
  added += 1;
  count.textContent = String(added);
}

field.addEventListener("keydown", (event) => {
  if (event.key !== "Enter") return;
  const code = field.value.trim();
  field.value = "";
  if (code.startsWith("R")) addRow(code);
  else if (code.startsWith("T")) {
    let left = Number(code.slice(1));
    const next = () => {
      if (left-- <= 0) return;
      addRow(`ZV-2026-${String(added + 1).padStart(6, "0")}`);
      setTimeout(next, 60);
    };
    next();
  } else count.textContent = String(Number(count.textContent) + 1);
});
window.addEventListener("focus", () => field.focus());
