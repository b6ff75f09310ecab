; Fade-out controller: sound 14, a delay of 21 frames, then the palettes
; darkened by 3 a frame down to -63, a last rebuild, the parent signalled,
; the side flags set and the task ended.
        org     $021E2C
        move.w  #14, d0                 ; 021E2C
        jsr     $006A7E.l               ; 021E30
        move.w  #$FFFF, $278C(a5)       ; 021E36
        ori.b   #$40, $2785(a5)         ; 021E3C
        move.w  #20, 210(a4)            ; 021E42 delay
        move.l  #$00021E4E, (a4)        ; 021E48
        subq.w  #1, 210(a4)             ; 021E4E
        bmi.w   $021E58                 ; 021E52
        rts                             ; 021E56
        clr.w   210(a4)                 ; 021E58
        movea.l 132(a4), a0             ; 021E5C
        move.b  #2, 209(a0)             ; 021E60 parent: fade begins
        clr.w   194(a4)                 ; 021E66
        move.l  #$00021E70, (a4)        ; 021E6A
        subq.w  #3, 194(a4)             ; 021E70
        cmpi.w  #$FFC1, 194(a4)         ; 021E74
        bge.s   $021E82                 ; 021E7A
        move.w  #$FFC1, 194(a4)         ; 021E7C
        move.w  194(a4), $5928(a5)      ; 021E82 fade level
        lea     $5BC8(a5), a0           ; 021E88
        jsr     $43B0.w                  ; 021E8C
        lea     $5DE8(a5), a0           ; 021E90
        jsr     $43B0.w                  ; 021E94
        lea     $5B62(a5), a0           ; 021E98
        jsr     $43B0.w                  ; 021E9C
        lea     $00004238.l, a0         ; 021EA0
        jsr     $4410.w                  ; 021EA6
        move.w  #$7FFF, $5930(a5)       ; 021EAA
        cmpi.w  #$FFC1, 194(a4)         ; 021EB0
        beq.s   $021EBA                 ; 021EB6
        rts                             ; 021EB8
        move.l  #$00021EC0, (a4)        ; 021EBA
        move.w  194(a4), $5928(a5)      ; 021EC0
        lea     $5B62(a5), a0           ; 021EC6
        jsr     $43B0.w                  ; 021ECA
        movea.l 132(a4), a0             ; 021ECE
        move.b  #$10, 209(a0)           ; 021ED2 parent: fade over
        ori.b   #$04, $283C(a5)         ; 021ED8
        ori.b   #$80, $283D(a5)         ; 021EDE
        clr.w   $5928(a5)               ; 021EE4
        jmp     $2C2C.w                 ; 021EE8 task ends
