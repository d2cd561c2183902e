// The script of our own translation page. The engine types the text into
// "source", calls its copy handler and clicks "gt-submit"; the click sends
// the noted text to the engine's own address, which asks the service's web
// API, and the answer goes into "result_box" (and "res-translit"), where the
// engine's page script finds it. Nothing here is global: the engine's page
// script shares this window.
(function () {
    var Dots = "..........";
    var config = window.pageConfig || {};
    var source = document.getElementById("source");
    var resultBox = document.getElementById("result_box");
    var translitBox = document.getElementById("res-translit");
    // The source box as its copy handler last saw it; a click takes it.
    var noted = null;
    // The request of the last click; an older answer is not shown.
    var running = null;

    // Text as text, each line break as <br>: nothing of it is read as markup.
    function show(box, text) {
        var lines = text.split("\n");
        var fragment = document.createDocumentFragment();
        for (var i = 0; i < lines.length; i++) {
            if (i > 0)
                fragment.appendChild(document.createElement("br"));
            if (lines[i].length)
                fragment.appendChild(document.createTextNode(lines[i]));
        }
        while (box.firstChild)
            box.removeChild(box.firstChild);
        box.appendChild(fragment);
    }

    function translate(text) {
        if (running) {
            running.abort();
            running = null;
        }
        // The leading dots are carried into the result unchanged; the
        // service is not asked about them.
        var lead = "";
        if (text.substr(0, Dots.length) === Dots) {
            lead = Dots;
            text = text.substr(Dots.length);
        }
        // Blanks alone: the service is not asked, and the page shows them
        // as their own result at once.
        if (!/\S/.test(text)) {
            show(translitBox, "");
            show(resultBox, lead + text);
            return;
        }

        var request = new XMLHttpRequest();
        running = request;
        request.onreadystatechange = function () {
            if (request.readyState !== 4 || running !== request)
                return;
            running = null;
            var answer = null;
            if (request.status === 200) {
                try {
                    answer = JSON.parse(request.responseText);
                } catch (e) {
                    answer = null;
                }
            }
            if (!answer || typeof answer.translation !== "string") {
                // A failure leaves the boxes empty; the engine has been told
                // the reason already.
                show(translitBox, "");
                show(resultBox, "");
                return;
            }
            // Both boxes in one go: the engine's poll reads the
            // transliteration in the poll that sees the new result.
            show(translitBox, typeof answer.transliteration === "string" ? answer.transliteration : "");
            show(resultBox, lead + answer.translation);
        };
        request.open("POST", "/translate", true);
        request.setRequestHeader("Content-Type", "application/x-www-form-urlencoded; charset=UTF-8");
        request.send("sl=" + encodeURIComponent(config.sl || "") + "&tl=" + encodeURIComponent(config.tl || "")
                     + "&q=" + encodeURIComponent(text));
    }

    source.oncopy = function () {
        noted = source.textContent;
    };

    document.getElementById("gt-submit").onclick = function () {
        var text = noted === null ? "" : noted;
        noted = null;
        translate(text);
    };

    document.getElementById("gt-otf-switch").setAttribute("href", config.interactive ? "/?eotf=0" : "/?eotf=1");

    // Translate-as-you-type: the page follows the source box by itself.
    if (config.interactive) {
        var live = source.textContent;
        setInterval(function () {
            var now = source.textContent;
            if (now !== live) {
                live = now;
                translate(now);
            }
        }, 500);
    }
})();
