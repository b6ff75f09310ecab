; scene object: starts the auxiliary task record 1 ($05FB84), is placed at
; (160, 160) with variant $0162; waits for the member count 1, plays its
; animation to the end, fades from 0 downwards by 2 for 33 frames, waits 21
; frames, lowers the count and is displayed until the count is negative
        org     $05F96A
        moveq   #1, d0                  ; 05F96A
        lea     $05FB84(pc), a0         ; 05F96C
        jsr     $6B08.w                 ; 05F970
        move.w  #$0162, 114(a4)         ; 05F974
        move.b  $5CE(a5), 48(a4)        ; 05F97A
        move.w  #$0500, 44(a4)          ; 05F980
        move.w  #160, 24(a4)            ; 05F986
        move.w  #160, 28(a4)            ; 05F98C
        move.w  #$FFFF, 46(a4)          ; 05F992
        move.w  #31, 112(a4)            ; 05F998
        jsr     $4D50.w                 ; 05F99E animation step
        move.l  #$0005F9A8, (a4)        ; 05F9A2
        cmpi.w  #1, $5D2(a5)            ; 05F9A8 member count
        bne.w   $05DDF2                 ; 05F9AE
        move.l  #$0005F9B8, (a4)        ; 05F9B2
        tst.b   124(a4)                 ; 05F9B8 animation end
        bpl.w   $05DDEE                 ; 05F9BC
        move.w  #0, 210(a4)             ; 05F9C0
        move.w  #32, 212(a4)            ; 05F9C6
        move.l  #$0005F9D2, (a4)        ; 05F9CC
        move.w  210(a4), $5928(a5)      ; 05F9D2 fade level
        lea     $05F75C(pc), a0         ; 05F9D8
        jsr     $4478.w                 ; 05F9DC faded palettes
        subq.w  #2, 210(a4)             ; 05F9E0
        subq.w  #1, 212(a4)             ; 05F9E4
        bpl.w   $05DDEE                 ; 05F9E8
        move.w  #20, 210(a4)            ; 05F9EC
        move.l  #$0005F9F8, (a4)        ; 05F9F2
        subq.w  #1, 210(a4)             ; 05F9F8
        bpl.w   $05DDEE                 ; 05F9FC
        subq.w  #1, $5D2(a5)            ; 05FA00 member count
        move.l  #$0005FA0A, (a4)        ; 05FA04
        tst.w   $5D2(a5)                ; 05FA0A
        bpl.w   $05DDEE                 ; 05FA0E
        move.l  #$00002C2C, (a4)        ; 05FA12 task end
        bra.w   $05DDEE                 ; 05FA18
