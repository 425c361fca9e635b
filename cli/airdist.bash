# bash completion for airdist: the options, long and short, the formats
# and models (after the option or joined to its short form), the lines,
# the unit words of --units (one after each comma), a file after --batch,
# nothing for --direct's COURSE and DISTANCE, and the city names
# (from the program's own table) for the cities and after --list, and the
# airports' codes ("@" and any code; a bare code where no name begins
# with what was typed). A name
# may be started in either case, after a single or a double quote or with
# its blanks escaped; bash quotes what it inserts.

_airdist_cities() {
  local program=$1 typed=$2
  # Readline completes inside the quote that was opened, or quotes the
  # name itself: the replies are the bare names, so that they share a
  # common prefix that can be inserted.
  case $typed in
    \'*) typed=${typed#\'} ;;
    \"*)
      typed=${typed#\"}
      typed=${typed//\\\"/\"}
      ;;
    *) typed=${typed//\\/} ;;
  esac
  typed=${typed^^}
  local -A seen=()
  local number name
  COMPREPLY=()
  while IFS=, read -r number name _; do
    [[ $number == number || -n ${seen[$name]-} ]] && continue
    [[ $name == "$typed"* ]] || continue
    seen[$name]=1
    COMPREPLY+=("$name")
  done < <("$program" --list --format=csv 2>/dev/null)
  # The airports' codes: after "@", any; bare, where no name begins so.
  local iata icao
  if [[ $typed == @* || ${#COMPREPLY[@]} -eq 0 ]]; then
    local sign=${typed:0:1} code=${typed#@}
    [[ $sign == @ ]] || sign=
    while IFS=, read -r iata icao _; do
      [[ $iata == iata ]] && continue
      [[ -n $iata && $iata == "$code"* ]] && COMPREPLY+=("$sign$iata")
      [[ -n $icao && $icao == "$code"* ]] && COMPREPLY+=("$sign$icao")
    done < <("$program" --airports --format=csv 2>/dev/null)
  fi
  # Readline's quoting of file names (a city named as a directory of the
  # current one would also get a slash).
  compopt -o filenames 2>/dev/null
}

_airdist() {
  local cur prev words cword split
  _init_completion -s || return
  local formats='text csv json geojson svg' models='sphere wgs84'
  local lines='great-circle rhumb'

  case $prev in
    -f | --format)
      COMPREPLY=($(compgen -W "$formats" -- "$cur"))
      return
      ;;
    -m | --model)
      COMPREPLY=($(compgen -W "$models" -- "$cur"))
      return
      ;;
    --kind)
      COMPREPLY=($(compgen -W 'airports cities all' -- "$cur"))
      return
      ;;
    --line)
      COMPREPLY=($(compgen -W "$lines" -- "$cur"))
      return
      ;;
    --points | --step | --count)
      return
      ;;
    --units)
      # The words after the last comma; those before are kept.
      local before=
      [[ $cur == *,* ]] && before=${cur%,*},
      COMPREPLY=($(compgen -P "$before" -W 'km mi nmi' -- "${cur##*,}"))
      return
      ;;
    --decimals)
      COMPREPLY=($(compgen -W '0 1 2 3 4 5 6 7 8 9' -- "$cur"))
      return
      ;;
    -b | --batch)
      _filedir
      return
      ;;
  esac
  $split && return

  # After --direct only its PLACE is a name; its COURSE and DISTANCE are
  # numbers, as is a negative one that begins like an option.
  local word operands=0 direct=false
  for word in "${words[@]:1:cword-1}"; do
    case $word in
      --direct) direct=true ;;
      -[0-9.]* | [!-]*) ((operands++)) ;;
    esac
  done
  $direct && ((operands >= 1)) && return
  [[ $cur == -[0-9.]* ]] && return

  case $cur in
    # A short option's value joined to it.
    -f?*)
      COMPREPLY=($(compgen -P -f -W "$formats" -- "${cur#-f}"))
      return
      ;;
    -m?*)
      COMPREPLY=($(compgen -P -m -W "$models" -- "${cur#-m}"))
      return
      ;;
    -*)
      COMPREPLY=($(compgen -W '-f --format= -m --model= --line= --course
        --points= --step= --decimals= --explain --direct --matrix --units=
        --near --count= --kind= -b --batch -l --list --airports -h --help -V
        --version' -- "$cur"))
      [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
      return
      ;;
  esac
  _airdist_cities "$1" "$cur"
}

complete -F _airdist airdist
