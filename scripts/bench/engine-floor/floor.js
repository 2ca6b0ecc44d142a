// What a scan asks of the engine, in plain DOM script. A code typed and entered clears the field;
// one starting with R also adds a table row of five texts, as a scanned unit does; "T<n>" adds n rows
// from script, one every 60 ms, with no keys typed after it.
//
// Codes starting with A, B, C, J or P scan as the app does: Enter looks the code up (300 ms, the
// button reading "Searching...") and shows a box with the unit's texts; the next Enter takes the box
// away, puts a row on top of a table that keeps the 20 newest, clears the field and updates the totals.
// The box and the row enter and leave by Web Animations (A; B also runs a border beam in the box), by
// the style sheet (C), by a style written from script every frame (J), or at once (P).
//
// "W<n>", "X<n>" and "Z<n>" change one box's opacity n times from script, one every 400 ms, with no
// keys typed after it: by a Web Animation of 300 ms (W), by a style-sheet transition of 300 ms (X), or
// at once (Z).
const field = document.getElementById("code");
const search = document.getElementById("search");
const panel = document.getElementById("panel");
const rows = document.getElementById("rows");
const count = document.getElementById("count");
const totals = document.getElementById("totals");
let added = 0;
let found = null;

function cellsOf(texts) {
  return texts.map((text) => {
    const cell = document.createElement("td");
    cell.textContent = text;
    return cell;
  });
}

function addRow(code) {
  const row = document.createElement("tr");
  const minute = String(added % 60).padStart(2, "0");
  row.append(...cellsOf([code, "Apple iPhone 12 64GB", "Phones", `$${100 + (added % 50)}.00`, `2026-12-18 10:${minute}`]));
  rows.append(row);
  added += 1;
  count.textContent = String(added);
}

const shown = { opacity: 1, transform: "translateY(0px)" };
const hidden = { opacity: 0, transform: "translateY(-10px)" };
const frames = { enter: [hidden, shown], leave: [shown, hidden], fade: [{ opacity: 0 }, { opacity: 1 }] };

// Plays one of the frames on the element over 300 ms, then runs `then`.
function play(way, element, name, then = () => {}) {
  const [from, to] = frames[name];
  if (way === "A" || way === "B") {
    const animation = element.animate([from, to], { duration: 300, easing: "ease-out" });
    animation.onfinish = () => {
      Object.assign(element.style, to);
      then();
    };
  } else if (way === "C") {
    element.addEventListener("animationend", then, { once: true });
    element.classList.add(name);
  } else if (way === "J") {
    const start = performance.now();
    const step = (now) => {
      const t = Math.min(1, (now - start) / 300);
      const eased = 1 - (1 - t) * (1 - t);
      element.style.opacity = String(from.opacity + (to.opacity - from.opacity) * eased);
      if (from.transform) element.style.transform = `translateY(${-10 * (name === "enter" ? 1 - eased : eased)}px)`;
      if (t < 1) requestAnimationFrame(step);
      else then();
    };
    requestAnimationFrame(step);
  } else then();
}

function lookUp(code, way) {
  search.textContent = "Searching...";
  setTimeout(() => {
    search.textContent = "Search";
    const box = document.createElement("div");
    box.className = "box";
    const heading = document.createElement("h3");
    heading.textContent = "Item Found";
    const figures = document.createElement("dl");
    for (const [term, value] of [["ZVID", code], ["Item", "Apple iPhone 12 64GB"], ["Category", "PHONES"], ["Grade", "A"], ["Cost", `$${100 + (added % 50)}.00`], ["Est. Value", `$${180 + (added % 50)}.00`]]) {
      const dt = document.createElement("dt");
      dt.textContent = term;
      const dd = document.createElement("dd");
      dd.textContent = value;
      figures.append(dt, dd);
    }
    const dismiss = document.createElement("button");
    dismiss.textContent = "Dismiss";
    const add = document.createElement("button");
    add.textContent = "Add to Pallet";
    box.append(heading, figures, dismiss, add);
    if (way === "B") {
      const beam = document.createElement("div");
      beam.className = "beam";
      const spot = document.createElement("div");
      beam.append(spot);
      box.prepend(beam);
    }
    panel.append(box);
    found = { box, code, way };
    play(way, box, "enter");
  }, 300);
}

function place({ box, code, way }) {
  found = null;
  field.value = "";
  play(way, box, "leave", () => box.remove());
  const row = document.createElement("tr");
  row.append(...cellsOf([code, "Apple iPhone 12 64GB", "PHONES", "A", `$${100 + (added % 50)}.00`, `$${180 + (added % 50)}.00`, `Dec 18, 2026, 10:${String(added % 60).padStart(2, "0")} AM`]));
  rows.prepend(row);
  if (rows.rows.length > 20) rows.lastElementChild.remove();
  play(way, row, "fade");
  added += 1;
  count.textContent = String(added);
  totals.textContent = `${added} items · $${(added * 124.5).toFixed(2)} cost · $${(added * 204.5).toFixed(2)} value`;
}

const blinker = document.getElementById("blinker");
const blinks = {
  W: (on) => {
    const to = on ? "1" : "0.2";
    blinker.animate([{ opacity: on ? "0.2" : "1" }, { opacity: to }], { duration: 300 }).onfinish = () => (blinker.style.opacity = to);
  },
  X: (on) => blinker.classList.toggle("dim", !on),
  Z: (on) => (blinker.style.opacity = on ? "1" : "0.2"),
};

function blink(kind, times) {
  let left = times;
  const next = () => {
    if (left-- <= 0) return;
    blinks[kind](left % 2 === 0);
    count.textContent = String(times - left);
    setTimeout(next, 400);
  };
  next();
}

field.addEventListener("keydown", (event) => {
  if (event.key !== "Enter") return;
  if (found !== null) return place(found);
  const code = field.value.trim();
  if ("ABCJP".includes(code[0])) return lookUp(code, code[0]);
  field.value = "";
  if (code.startsWith("R")) addRow(code);
  else if ("WXZ".includes(code[0])) blink(code[0], Number(code.slice(1)));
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
