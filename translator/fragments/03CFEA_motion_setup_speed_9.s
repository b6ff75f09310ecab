; motion set-up with speed 9.0 and the swapped D1
        org     $03CFEA
        swap    d1                      ; 03CFEA
        move.l  #$00090000, d0          ; 03CFEC
        jsr     $002DB6.l               ; 03CFF2 returns to 03CFF8
