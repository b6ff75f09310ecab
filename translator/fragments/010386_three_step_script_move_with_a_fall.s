; three-step script move: the variants from words 0, 2 and 4 of the script
; record, each played to its held frame, with the fall between the second and
; the third; then the handler kept at +54
        org     $010386
        .word   $0072                   ; 010386 displacement of the variant store before it; from here ori.w #$6000, 106(a2,a6.l)
        bra.w   $00EBF4                 ; 010388
        movea.l 194(a4), a0             ; 01038C
        move.w  (a0), 114(a4)           ; 010390
        move.w  #$FFFF, 120(a4)         ; 010394 restart
        jsr     $00004D50.l             ; 01039A animation step
        move.l  #$000103A6, (a4)        ; 0103A0
        tst.b   124(a4)                 ; 0103A6
        bpl.w   $00EB0A                 ; 0103AA
        movea.l 194(a4), a0             ; 0103AE
        move.w  2(a0), 114(a4)          ; 0103B2
        jsr     $00004D50.l             ; 0103B8
        move.l  #$000103C4, (a4)        ; 0103BE
        jsr     $0001A88C.l             ; 0103C4 speed scale
        jsr     $00002F34.l             ; 0103CA vertical motion
        bne.w   $00EB0A                 ; 0103D0 still in the air
        bsr.w   $010C04                 ; 0103D4 landed
        movea.l 194(a4), a0             ; 0103D8
        move.w  4(a0), d0               ; 0103DC
        move.w  d0, 114(a4)             ; 0103E0
        jsr     $00004D50.l             ; 0103E4
        move.l  #$000103F0, (a4)        ; 0103EA
        tst.b   124(a4)                 ; 0103F0
        bpl.w   $00EB0A                 ; 0103F4
        move.l  54(a4), (a4)            ; 0103F8 the kept handler
        movea.l (a4), a0                ; 0103FC
        jmp     (a0)                    ; 0103FE
