; word stored at A2 + D6 + 30, requests $14 and $569, then (handler at
; $052106) the screen top from the object
        org     $0520F0
        move.w  d2, 30(a2,d6.l)         ; 0520F0
        move.w  #$0014, d0              ; 0520F4
        jsr     $6AA8.w                 ; 0520F8
        move.w  #$0569, d0              ; 0520FC
        jsr     $6AA8.w                 ; 052100
        bra.s   $052112                 ; 052104
        move.l  #$0004FAFA, (a4)        ; 052106
        andi.b  #$FB, $283A(a5)         ; 05210C
