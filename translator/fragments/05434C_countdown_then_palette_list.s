; countdown; when it goes negative the palette uploads of the list $0543A4
        org     $05434C
        subq.w  #1, 210(a4)             ; 05434C
        bmi.s   $054354                 ; 054350
        rts                             ; 054352
        lea     $0543A4(pc), a0         ; 054354
        jsr     $4280.w                 ; 054358 colour-buffer list
