; speed scaling
        org     $0363EA
        move.l  #$000363F0, (a4)        ; 0363EA
        jsr     $1A88C.l                ; 0363F0 speed scaling
