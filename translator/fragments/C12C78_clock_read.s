; Calendar clock read: command 3 (time to the shift register), a delay,
; command 1 (shift mode), then second, minute, hour, day, weekday and
; month, year into the clock record at $10FDD2, and four more bits.
        org     $C12C78
        moveq   #3, d0                  ; C12C78
        bsr.w   $C12D6C                 ; C12C7A command
        bsr.w   $C184F4                 ; C12C7E delay
        moveq   #1, d0                  ; C12C82
        bsr.w   $C12D6C                 ; C12C84
        lea     $10FDD2.l, a0           ; C12C88 clock record
        bsr.w   $C12CD8                 ; C12C8E
        move.b  d0, 6(a0)               ; C12C92 second
        bsr.w   $C12CD8                 ; C12C96
        move.b  d0, 5(a0)               ; C12C9A minute
        bsr.w   $C12CD8                 ; C12C9E
        move.b  d0, 4(a0)               ; C12CA2 hour
        bsr.w   $C12CD8                 ; C12CA6
        move.b  d0, 2(a0)               ; C12CAA day
        bsr.w   $C12CD8                 ; C12CAE
        move.b  d0, d1                  ; C12CB2
        andi.b  #$0F, d1                ; C12CB4
        move.b  d1, 3(a0)               ; C12CB8 weekday
        lsr.b   #4, d0                  ; C12CBC month as a number
        cmpi.b  #10, d0                 ; C12CBE
        bcs.s   $C12CC6                 ; C12CC2
        addq.b  #6, d0                  ; C12CC4 10-12 as BCD
        move.b  d0, 1(a0)               ; C12CC6
        bsr.w   $C12CD8                 ; C12CCA
        move.b  d0, (a0)                ; C12CCE year
        moveq   #3, d7                  ; C12CD0
        bsr.w   $C12CDA                 ; C12CD2 four more bits
        rts                             ; C12CD6
