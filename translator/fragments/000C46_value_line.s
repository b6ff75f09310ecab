; Appends an inline block showing the long $10FCE2 to the system fix-layer
; list and steps the line variables; entered inside the lock raise, whose
; last words read as ORI.B #$C2,(A0).
        org     $000C44
        filler  2                       ; 000C44 the fragment starts at 000C46
        .word   $0010, $FDC2            ; 000C46 ori.b #$C2,(a0)
        movea.l $10FDBE.l, a0           ; 000C4A list end
        move.l  #0, (a0)+               ; 000C50 inline block
        move.l  #$03010002, (a0)+       ; 000C56
        move.w  #$0102, (a0)+           ; 000C5C
        move.w  #$0003, (a0)+           ; 000C60
        move.w  $10FCE0.l, (a0)+        ; 000C64 cell
        move.w  #$0004, (a0)+           ; 000C6A
        move.l  $10FCE2.l, (a0)+        ; 000C6E value
        move.w  #0, (a0)+               ; 000C74
        move.l  a0, $10FDBE.l           ; 000C78
        subq.b  #1, $10FDC2.l           ; 000C7E lock
        addq.l  #4, $10FCE2.l           ; 000C84
        addi.w  #$20, $10FCE0.l         ; 000C8A next column
        addq.w  #1, $10FCDE.l           ; 000C92 line counter
        move.w  $10FCDE.l, d0           ; 000C98
        cmpi.w  #$000F, d0              ; 000C9E
        bne.s   not15                   ; 000CA2
        move.w  #$7192, $10FCE0.l       ; 000CA4
not15:
        move.w  $10FCDE.l, d0           ; 000CAC
        cmpi.w  #$0020, d0              ; 000CB2
        bne.s   done                    ; 000CB6
        move.w  #6, $10FCD8.l           ; 000CB8
        move.w  #20, $10FCDC.l          ; 000CC0
done:
        rts                             ; 000CC8
