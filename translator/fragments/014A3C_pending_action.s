; pending one-shot action: the routine of table $014A58 numbered by byte +442 runs
; once, then the byte is cleared
        org     $014A3C
        moveq   #0, d0                  ; 014A3C
        move.b  442(a4), d0             ; 014A3E
        beq.w   $014A56                 ; 014A42
        subq.w  #1, d0                  ; 014A46
        add.w   d0, d0                  ; 014A48
        add.w   d0, d0                  ; 014A4A
        movea.l $014A58(pc,d0.w), a0    ; 014A4C
        jsr     (a0)                    ; 014A50
        clr.b   442(a4)                 ; 014A52
        rts                             ; 014A56
