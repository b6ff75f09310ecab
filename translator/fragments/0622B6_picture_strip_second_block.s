; picture strip set-up, second block: action $1340, three frames, scale
; index $12 facing 0, then the shared set-up call
        org     $0622B6
        move.w  #$1340, d0              ; 0622B6
        move.w  #3, 210(a4)             ; 0622BA
        move.w  #$1200, 48(a4)          ; 0622C0
        bra.s   $0622FC                 ; 0622C6
