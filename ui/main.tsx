import { createRoot } from "react-dom/client";
import "./theme/index.css";
createRoot(document.getElementById("root")!).render(<p>hi</p>);
