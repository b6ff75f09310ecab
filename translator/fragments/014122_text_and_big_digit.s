; text of the record, then its big digit: the 2 x 3 cell block of the high
; digit of byte +210, or the cell address beside the text when it is zero
        org     $014122
        jsr     $00620E.l               ; 014122 text print
        moveq   #0, d2                  ; 014128
        move.w  212(a4), d0             ; 01412A
        addq.w  #4, d0                  ; 01412E
        move.w  $D6(a4), d1             ; 014130
        subq.w  #1, d1                  ; 014134
        jsr     $006320.l               ; 014136 cell address
        move.w  #$1600, d0              ; 01413C
        moveq   #0, d1                  ; 014140
        move.b  210(a4), d1             ; 014142
        lsr.b   #4, d1                  ; 014146 high digit
        beq.s   $014162                 ; 014148
        mulu    #6, d1                  ; 01414A
        lea     $014222.l, a0           ; 01414E digit tiles
        adda.w  d1, a0                  ; 014154
        jsr     $0141CC.l               ; 014156 digit block
        filler  6                       ; 01415C
        move.w  212(a4), d0             ; 014162
        addq.w  #5, d0                  ; 014166
        tst.w   d2                      ; 014168
        beq.s   $01416E                 ; 01416A
        addq.w  #1, d0                  ; 01416C
        move.w  $D6(a4), d1             ; 01416E
        subq.w  #1, d1                  ; 014172
        jsr     $006320.l               ; 014174 cell address
