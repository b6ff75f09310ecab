; Countdown, then the fade-out: one fade level more each frame until $20
; ($26 with the shorter timing), then auxiliary record 1 with the handler
; $00CD0C; the step after each fade counts the levels and ends the record.
        org     $00CCA8
        subq.w  #1, 210(a4)             ; 00CCA8
        bpl.s   $00CD02                 ; 00CCAC
        move.l  #$0000CCBE, (a4)        ; 00CCAE
        clr.w   210(a4)                 ; 00CCB4
        move.w  #64, 212(a4)            ; 00CCB8
        move.w  #$0020, d0              ; 00CCBE
        tst.b   $621B(a5)               ; 00CCC2
        beq.s   $00CCCC                 ; 00CCC6
        move.w  #$0026, d0              ; 00CCC8
        cmp.w   210(a4), d0             ; 00CCCC
        bne.s   $00CCE2                 ; 00CCD0
        moveq   #1, d0                  ; 00CCD2
        lea     $00CD0C(pc), a0         ; 00CCD4
        bsr.w   $006B08                 ; 00CCD8 auxiliary task
        move.l  #$0000CCE2, (a4)        ; 00CCDC
        move.w  210(a4), $5928(a5)      ; 00CCE2 fade level
        lea     $00CD06(pc), a0         ; 00CCE8 palette list
        jsr     $4478.w                 ; 00CCEC faded palettes
        addq.w  #1, 210(a4)             ; 00CCF0
        subq.w  #1, 212(a4)             ; 00CCF4
        bmi.s   $00CCFC                 ; 00CCF8
        rts                             ; 00CCFA
        move.b  #1, 144(a4)             ; 00CCFC
        jmp     $6E4C.w                 ; 00CD02
