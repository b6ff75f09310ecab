; the parent's attribute copied while it is neither 0 nor $FF; at $FF attribute $8D and a wait
; for the parent's step 7, which ends the task
        org     $02157C
        movea.l 132(a4), a0             ; 02157C
        tst.b   58(a0)                  ; 021580
        beq.w   $021500                 ; 021584
        cmpi.b  #$FF, 58(a0)            ; 021588
        beq.s   $02159A                 ; 02158E
        move.b  58(a0), 58(a4)          ; 021590
        bra.w   $021500                 ; 021596
        move.b  #$8D, 58(a4)            ; 02159A
        move.l  #$000215A6, (a4)        ; 0215A0
        movea.l 132(a4), a0             ; 0215A6
        cmpi.b  #7, 209(a0)             ; 0215AA
        bne.w   $021500                 ; 0215B0
        jmp     $2C2C.w                 ; 0215B4
