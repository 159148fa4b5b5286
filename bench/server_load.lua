-- The requests of sweeping games, for wrk: nineteen planet reads to one write.

local requests = {}
local sent = 0

local function post(file, body)
    local header = { ["Content-Type"] = "application/x-www-form-urlencoded" }
    return wrk.format("POST", "/OnlineHighscores/" .. file, header, body .. "&hash=5050")
end

local function write(row, date)
    return post("updateplanet.php", "id=" .. row .. "&alarmatk=900&flotteatk=90%2445%2422%249%244%242%241%2430"
        .. "&idatk=2&date=" .. date .. "&ress=123456&typea=500&typeb=50&typec=5&typed=0&typee=0&typef=0&typeg=0"
        .. "&science=40&def=12&idnow=1234567&idname=Guest%3A1234567&varress=25&varship=25&varscience=25&vardef=25"
        .. "&idguildname=None&idguild=1234567")
end

function init()
    -- 499 is prime, so the writes reach every row. Their stamps differ, so that each really changes its row.
    for number = 1, 499 * 20 * 2 do
        local row = number % 499 + 1
        requests[number] = number % 20 == 0 and write(row, 2081300000 + number) or post("getplanet.php", "id=" .. row)
    end
end

function request()
    sent = sent + 1
    return requests[sent % #requests + 1]
end

function done(summary)
    local e = summary.errors
    local rate = summary.requests / summary.duration * 1e6
    print(string.format("result %d %d", rate, e.connect + e.read + e.write + e.status + e.timeout))
end
