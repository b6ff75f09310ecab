; Scene sequence: waits for bit 7 of the signal byte +210, starts auxiliary
; records 0 and 1, white backdrop and the task $C010; waits again, then stops
; the animation tail and starts auxiliary record 2.
        org     $00B8C8
        move.l  #$0000B8D2, (a4)        ; 00B8C8
        clr.w   210(a4)                 ; 00B8CE
        tst.b   210(a4)                 ; 00B8D2
        bmi.s   $00B8DA                 ; 00B8D6
        rts                             ; 00B8D8
        moveq   #0, d0                  ; 00B8DA
        lea     $00D120(pc), a0         ; 00B8DC
        bsr.w   $006B08                 ; 00B8E0
        moveq   #1, d0                  ; 00B8E4
        lea     $00D146(pc), a0         ; 00B8E6
        bsr.w   $006B08                 ; 00B8EA
        move.w  #$7FFF, $5930(a5)       ; 00B8EE
        lea     $00C010(pc), a0         ; 00B8F4
        move.w  #$1000, d0              ; 00B8F8
        jsr     $2BB8.w                 ; 00B8FC
        move.l  #$0000B90E, (a4)        ; 00B900
        clr.w   210(a4)                 ; 00B906
        clr.w   212(a4)                 ; 00B90A
        tst.b   210(a4)                 ; 00B90E
        bmi.s   $00B916                 ; 00B912
        rts                             ; 00B914
        bset    #7, $2785(a5)           ; 00B916
        moveq   #2, d0                  ; 00B91C
        lea     $00D180(pc), a0         ; 00B91E
        bsr.w   $006B08                 ; 00B922
