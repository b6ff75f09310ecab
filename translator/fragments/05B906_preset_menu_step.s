; Preset menu step from the cursor's range test: the cursor wraps to 0 above
; 11; without a button the cursor is shown in hexadecimal at $7293; with one
; the preset's first six bytes go into both side blocks.
        org     $05B906
        bls.s   $05B90C                 ; 05B906
        clr.b   210(a4)                 ; 05B908
        move.b  $5A41(a5), d0           ; 05B90C
        andi.w  #$00F0, d0              ; 05B910
        bne.s   $05B922                 ; 05B914
        move.b  210(a4), d1             ; 05B916
        move.w  #$7293, d2              ; 05B91A
        jmp     $677A.w                 ; 05B91E hexadecimal writer
        lea     $2843(a5), a1           ; 05B922
        lea     $2854(a5), a2           ; 05B926
        lea     $05B9A6(pc), a0         ; 05B92A
        moveq   #0, d1                  ; 05B92E
        move.b  210(a4), d1             ; 05B930
        lsl.w   #3, d1                  ; 05B934
        adda.w  d1, a0                  ; 05B936
        moveq   #5, d1                  ; 05B938
        move.b  (a0), (a1)+             ; 05B93A
        move.b  (a0)+, (a2)+            ; 05B93C
        dbf     d1, $05B93A             ; 05B93E
