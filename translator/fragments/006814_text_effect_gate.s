; text effect gate: with the video chip's bit 3 set, every fifth frame (by the
; low byte of the frame count) runs the text effect step that the mode byte
; chooses; the result's flags come from D0.w
        org     $006814
        btst    #3, d1                  ; 006814 its words $0003 $6720 read from $006816 as ORI.B #$20,D3
        beq.s   $00683A                 ; 006818
        moveq   #0, d1                  ; 00681A
        move.b  -$7F69(a5), d1          ; 00681C frame count, low byte
        divu.w  #5, d1                  ; 006820
        swap    d1                      ; 006824 remainder
        tst.w   d1                      ; 006826
        bne.s   $00683A                 ; 006828
        tst.b   $2841(a5)               ; 00682A
        beq.s   $006836                 ; 00682E
        bsr.w   $0068EC                 ; 006830
        bra.s   $00683A                 ; 006834
        bsr.w   $00683E                 ; 006836
        tst.w   d0                      ; 00683A
        rts                             ; 00683C
