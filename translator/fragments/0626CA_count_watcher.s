; scene object that only watches the member count: ends at once when bit 7 of
; the action's low byte is set; else variant 0, full size, key $0600, facing 1,
; animation step and palette request, then displayed until the count is negative
        org     $0626CA
        tst.b   113(a4)                 ; 0626CA
        bmi.s   $0626C6                 ; 0626CE
        move.w  #0, 114(a4)             ; 0626D0
        move.w  #$FFFF, 46(a4)          ; 0626D6
        move.w  #$0600, 44(a4)          ; 0626DC
        move.b  #1, 49(a4)              ; 0626E2
        jsr     $4D50.w                 ; 0626E8 animation step
        jsr     $4130.w                 ; 0626EC palette request
        move.l  #$000626F6, (a4)        ; 0626F0
        tst.w   $5D2(a5)                ; 0626F6
        bpl.s   $062702                 ; 0626FA
        move.l  #$00002C2C, (a4)        ; 0626FC task end
        bra.w   $05DDF2                 ; 062702
