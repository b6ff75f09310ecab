; window step: the four rows of the block at +90 copied to the block at +234
; from the byte offset +86, one word column more each time, then drawn
        org     $00B000
        lea     90(a4), a0              ; 00B000 source block
        moveq   #0, d0                  ; 00B004
        move.b  86(a4), d0              ; 00B006 window offset
        lea     234(a4), a1             ; 00B00A destination block
        lea     0(a1,d0.w), a1          ; 00B00E
        move.w  #36, d0                 ; 00B012 row 2
        move.w  #72, d1                 ; 00B016 row 3
        move.w  #108, d2                ; 00B01A row 4
        moveq   #0, d7                  ; 00B01E
        move.b  84(a4), d7              ; 00B020 window width
        move.w  (a0), (a1)              ; 00B024
        move.w  0(a0,d0.w), 0(a1,d0.w)  ; 00B026
        move.w  0(a0,d1.w), 0(a1,d1.w)  ; 00B02C
        move.w  0(a0,d2.w), 0(a1,d2.w)  ; 00B032
        lea     2(a0), a0               ; 00B038
        lea     2(a1), a1               ; 00B03C
        dbra    d7, $00B024             ; 00B040
        subq.b  #2, 86(a4)              ; 00B044 window offset
        addq.b  #1, 84(a4)              ; 00B048 window width
        bsr.w   $00B084                 ; 00B04C draw the block
