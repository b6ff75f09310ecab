; knock-back check, then attached to the other fighter; at the hold frame
; the other fighter's knock-back bit, the height cleared and variant 202
        org     $030FE2
        move.l  #$00030FE8, (a4)        ; 030FE2
        tst.b   209(a4)                 ; 030FE8 hit bit
        bpl.s   $030FF4                 ; 030FEC
        jmp     $1AE96.l                ; 030FEE knock-back start
        jsr     $1B008.l                ; 030FF4 attach to the other fighter
        tst.b   124(a4)                 ; 030FFA hold bit
        bpl.w   $02FCBC                 ; 030FFE frame tail (hit reaction)
        movea.l 182(a4), a0             ; 031002 other fighter
        ori.b   #$80, 209(a0)           ; 031006 knock-back request
        clr.l   32(a4)                  ; 03100C height
        move.w  #$00CA, 114(a4)         ; 031010
        jsr     $4D50.l                 ; 031016 animation step
