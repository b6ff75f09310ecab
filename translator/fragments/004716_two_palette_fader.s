; Two-palette fader, per palette and per colour: the palette number is
; copied, the source colour (A1) and the colour from the list (A0) are split
; into components, kept in A5+$6014/$6012/$6010 for the blend code at $00473C.
        org     $004716
        tst.w   (a0)                    ; 004716
        bmi.s   $004704                 ; 004718 end of the list
        move.w  (a0)+, (a2)+            ; 00471A palette number
        addq.l  #2, a1                  ; 00471C skip the source's number word
        moveq   #14, d6                 ; 00471E 15 colours
        move.b  (a1), d4                ; 004720
        move.w  (a1)+, d3               ; 004722
        bsr.w   $0044EC                 ; 004724 split the colour
        move.w  d2, $6014(a5)           ; 004728
        move.w  d3, $6012(a5)           ; 00472C
        move.w  d4, $6010(a5)           ; 004730
        move.b  (a0), d4                ; 004734
        move.w  (a0)+, d3               ; 004736
        bsr.w   $0044EC                 ; 004738
