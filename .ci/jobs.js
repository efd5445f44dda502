// The jobs of .gitlab-ci.yml that the pipeline .ci/run runs has (those whose rules: give
// `when: never` left out), as .ci/run schedules them, one line each, in the file's order:
//   NAME <tab> LANE <tab> SECONDS <tab> NEEDS <tab> JUNIT <tab> DESCRIPTION
// from what gitlab-ci-local says of the file: its --list-json (the jobs, their needs and
// descriptions) and its --preview (the file as GitLab expands it: each job's timeout:, variables
// and artifacts:, which keeps no default:). NEEDS and JUNIT (the paths of artifacts:reports:junit)
// are comma-separated, "-" for none; LANE is the job's VARNHOLT_LANE, else "main"; SECONDS is
// "unreadable" when the job has no timeout: or one that is not a duration that GitLab reads
// ("1h 30m", "45 minutes", "10s").
//   node .ci/jobs.js NODE_MODULES LIST.json PREVIEW.yml
"use strict";
const fs = require("fs");
const path = require("path");

const [modules, listFile, previewFile] = process.argv.slice(2);
const yaml = require(path.join(modules, "js-yaml"));

const unitSeconds = [
    [/^(s|secs?|seconds?)$/, 1],
    [/^(m|mins?|minutes?)$/, 60],
    [/^(h|hrs?|hours?)$/, 3600],
    [/^(d|days?)$/, 86400],
];

function seconds(duration) {
    if (typeof duration === "number")
        return duration > 0 ? duration : null;
    if (typeof duration !== "string")
        return null;
    const parts = duration.trim().toLowerCase().match(/^(\d+\s*[a-z]+\s*)+$/) &&
        [...duration.toLowerCase().matchAll(/(\d+)\s*([a-z]+)/g)];
    if (!parts)
        return null;
    let total = 0;
    for (const [, count, unit] of parts) {
        const known = unitSeconds.find(([pattern]) => pattern.test(unit));
        if (!known)
            return null;
        total += Number(count) * known[1];
    }
    return total > 0 ? total : null;
}

const listed = JSON.parse(fs.readFileSync(listFile, "utf8"));
const expanded = yaml.load(fs.readFileSync(previewFile, "utf8").replace(/^---\n/, ""));
const field = (text) => String(text ?? "").replace(/[\t\n]/g, " ");
for (const job of listed.filter((job) => job.when !== "never")) {
    const definition = expanded[job.name] ?? {};
    const lane = definition.variables?.VARNHOLT_LANE ?? "main";
    const needs = (job.needs ?? []).map((need) => need.job).join(",") || "-";
    const junit = [definition.artifacts?.reports?.junit ?? []].flat().join(",") || "-";
    console.log([job.name, field(lane), seconds(definition.timeout) ?? "unreadable", needs,
                 field(junit), field(job.description || job.name)].join("\t"));
}
