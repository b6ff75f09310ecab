; a side joins in: its status bytes, the message timer and the side display
; bit, then the cell address of the message record
        org     $001806
        andi.b  #1, d0                  ; 001806 side
        lea     $278E(a5), a1           ; 00180A side status bytes
        move.b  #2, 0(a1,d0.w)          ; 00180E
        lea     $10FDB6.l, a1           ; 001814 player bytes of the system ROM
        move.b  #3, 0(a1,d0.w)          ; 00181A
        move.w  #$0078, 6(a4)           ; 001820
        ori.b   #4, $2814(a5)           ; 001826
        move.w  (a4), d0                ; 00182C
        move.w  2(a4), d1               ; 00182E
        jsr     $006320.l               ; 001832 cell address
