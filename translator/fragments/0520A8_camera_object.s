; camera object: handler $05299C with $0520B8 kept, then the screen top
; follows it
        org     $0520A8
        move.l  #$0005299C, (a4)        ; 0520A8
        move.l  #$000520B8, 54(a4)      ; 0520AE
        bra.s   $052112                 ; 0520B6
