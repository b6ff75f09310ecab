; handler $029B32: at a frame event the follower child $029C04, else the speed scaling
        org     $029B32
        tst.b   125(a4)                 ; 029B32
        bpl.w   $029B72                 ; 029B36
        lea     $029C04(pc), a0         ; 029B3A
        nop                             ; 029B3E
        move.w  44(a4), d1              ; 029B40
        addq.w  #8, d1                  ; 029B44
        move.w  112(a4), d2             ; 029B46
        move.w  196(a4), d3             ; 029B4A
        move.w  #0, d5                  ; 029B4E
        move.w  #0, d6                  ; 029B52
        jsr     $0001A7CA.l             ; 029B56
        move.l  #$00029C4A, 412(a1)     ; 029B5C
