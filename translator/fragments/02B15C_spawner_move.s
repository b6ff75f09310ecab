; spawner move: the first child with variant +194; handler $02B174: at each frame
; event move code $73 and a child $02B26A at (-80, 74) with variant +212; idle at the hold
        org     $02B15C
        move.w  194(a4), d3             ; 02B15C
        move.w  #0, d5                  ; 02B160
        move.w  #0, d6                  ; 02B164
        jsr     $0001A7CA.l             ; 02B168
        move.l  #$0002B174, (a4)        ; 02B16E
        tst.b   125(a4)                 ; 02B174
        bpl.w   $02B1D2                 ; 02B178
        andi.b  #$7F, 125(a4)           ; 02B17C
        move.w  #$0073, 246(a4)         ; 02B182
        lea     $02B26A(pc), a0         ; 02B188
        nop                             ; 02B18C
        move.w  44(a4), d1              ; 02B18E
        addq.w  #8, d1                  ; 02B192
        move.w  112(a4), d2             ; 02B194
        move.w  212(a4), d3             ; 02B198
        move.w  #$FFB0, d5              ; 02B19C
        move.w  #$004A, d6              ; 02B1A0
        btst    #4, 420(a4)             ; 02B1A4
        bne.w   $02B1B6                 ; 02B1AA
        move.w  #$FFB0, d5              ; 02B1AE
        move.w  #$004A, d6              ; 02B1B2
        jsr     $0001A7CA.l             ; 02B1B6
        move.l  #$0002B380, 412(a1)     ; 02B1BC
        move.l  #$0002B380, 416(a1)     ; 02B1C4
        move.w  214(a4), 214(a1)        ; 02B1CC
        tst.b   124(a4)                 ; 02B1D2
        bpl.w   $02A186                 ; 02B1D6
