; per-side spawner start: the first side's block and address, slot spacing $20
        org     $023FFE
        lea     $2843(a5), a2           ; 023FFE
        lea     $02427E(pc), a3         ; 024002
        move.w  #$0020, d6              ; 024006
