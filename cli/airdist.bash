# bash completion for airdist: the options, the formats and models, a
# file after --batch, and the city names (from the program's own table) for the
# cities and after --list. A name with a blank is offered in single
# quotes; a name may be started in either case, or after a quote.

_airdist_cities() {
  local program=$1 typed=$2 quote=
  case $typed in
    \'*) quote="'" typed=${typed#\'} ;;
    \"*) quote='"' typed=${typed#\"} ;;
  esac
  typed=${typed//\\ / }
  typed=${typed^^}
  local -A seen=()
  local number name
  COMPREPLY=()
  while IFS=, read -r number name _; do
    [[ $number == number || -n ${seen[$name]-} ]] && continue
    [[ $name == "$typed"* ]] || continue
    seen[$name]=1
    if [[ -n $quote || $name == *' '* ]]; then
      COMPREPLY+=("'$name'")
    else
      COMPREPLY+=("$name")
    fi
  done < <("$program" --list --format=csv 2>/dev/null)
}

_airdist() {
  local cur prev words cword split
  _init_completion -s || return

  case $prev in
    --format)
      COMPREPLY=($(compgen -W 'text csv json geojson svg' -- "$cur"))
      return
      ;;
    --model)
      COMPREPLY=($(compgen -W 'sphere wgs84' -- "$cur"))
      return
      ;;
    --points)
      return
      ;;
    --batch)
      _filedir
      return
      ;;
  esac
  $split && return

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W '--format= --model= --course --points= --explain
      --batch --list --help --version' -- "$cur"))
    [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
    return
  fi
  _airdist_cities "$1" "$cur"
}

complete -F _airdist airdist
